<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pt">
    <context>
        <name>ui::TfMSN</name>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>A visualização pode ser demorada.</source>
            <translation>L'affichage peut prendre du temps.</translation>
        </message>
        <message>
            <source>Por favor, aguarde ...</source>
            <translation>Veuillez patienter…</translation>
        </message>
        <message>
            <source>Se necessário, clique no botão "Ver todos"</source>
            <translation>Si nécessaire, cliquez sur le bouton « Voir tout »</translation>
        </message>
        <message>
            <source>para ver todos os movimentos registados. </source>
            <translation>pour voir tous les mouvements enregistrés.</translation>
        </message>
    </context>
    <context>
        <name>ui::TfMainMenu</name>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmation</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Está disponível uma nova versão.</source>
            <translation>Une nouvelle version est disponible.</translation>
        </message>
        <message>
            <source>Actualizar agora?</source>
            <translation>Mettre à jour maintenant ?</translation>
        </message>
        <message>
            <source>Actualização do programa</source>
            <translation>Mise à jour du programme</translation>
        </message>
        <message>
            <source>Não existe nova versão.</source>
            <translation>Il n'y a pas de nouvelle version.</translation>
        </message>
        <message>
            <source>O programa está actualizado.</source>
            <translation>Le programme est à jour.</translation>
        </message>
        <message>
            <source>Há alterações que não foram guardadas.</source>
            <translation>Certaines modifications n'ont pas été enregistrées.</translation>
        </message>
        <message>
            <source>Quer mesmo fechar o programa?</source>
            <translation>Voulez-vous vraiment fermer le programme ?</translation>
        </message>
        <message>
            <source>Alteração de idioma</source>
            <translation>Changement de langue</translation>
        </message>
        <message>
            <source>Este processo é demorado, por favor aguarde...</source>
            <translation>Ce traitement prend du temps, veuillez patienter…</translation>
        </message>
        <message>
            <source>Categorias</source>
            <translation>Catégories</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Rubrique</translation>
        </message>
        <message>
            <source>Alimentação </source>
            <translation>Alimentation</translation>
        </message>
        <message>
            <source>Automóvel</source>
            <translation>Automobile</translation>
        </message>
        <message>
            <source>Cuidados pessoais</source>
            <translation>Soins personnels</translation>
        </message>
        <message>
            <source>Despesas bancárias</source>
            <translation>Frais bancaires</translation>
        </message>
        <message>
            <source>Educação</source>
            <translation>Éducation</translation>
        </message>
        <message>
            <source>Habitação</source>
            <translation>Logement</translation>
        </message>
        <message>
            <source>Impostos</source>
            <translation>Impôts</translation>
        </message>
        <message>
            <source>Juros</source>
            <translation>Intérêts</translation>
        </message>
        <message>
            <source>Lazer</source>
            <translation>Loisirs</translation>
        </message>
        <message>
            <source>Rendimentos</source>
            <translation>Revenus</translation>
        </message>
        <message>
            <source>Saúde</source>
            <translation>Santé</translation>
        </message>
        <message>
            <source>Telemóvel</source>
            <translation>Téléphone portable</translation>
        </message>
        <message>
            <source>Transportes</source>
            <translation>Transports</translation>
        </message>
        <message>
            <source>Cafetaria</source>
            <translation>Cafétéria</translation>
        </message>
        <message>
            <source>Mantimentos</source>
            <translation>Épicerie</translation>
        </message>
        <message>
            <source>Restauração</source>
            <translation>Restauration</translation>
        </message>
        <message>
            <source>Takeaway</source>
            <translation>Plats à emporter</translation>
        </message>
        <message>
            <source>Talho</source>
            <translation>Boucherie</translation>
        </message>
        <message>
            <source>Peixaria</source>
            <translation>Poissonnerie</translation>
        </message>
        <message>
            <source>Combustível</source>
            <translation>Carburant</translation>
        </message>
        <message>
            <source>Estacionamento</source>
            <translation>Stationnement</translation>
        </message>
        <message>
            <source>Inspecção</source>
            <translation>Contrôle technique</translation>
        </message>
        <message>
            <source>Oficina</source>
            <translation>Garage</translation>
        </message>
        <message>
            <source>Portagens</source>
            <translation>Péages</translation>
        </message>
        <message>
            <source>Seguro automóvel</source>
            <translation>Assurance auto</translation>
        </message>
        <message>
            <source>Calçado</source>
            <translation>Chaussures</translation>
        </message>
        <message>
            <source>Roupa</source>
            <translation>Vêtements</translation>
        </message>
        <message>
            <source>Outros cuidados</source>
            <translation>Autres soins</translation>
        </message>
        <message>
            <source>Cheques</source>
            <translation>Chèques</translation>
        </message>
        <message>
            <source>Comissão de crédito</source>
            <translation>Commission de crédit</translation>
        </message>
        <message>
            <source>Manutenção da conta</source>
            <translation>Tenue de compte</translation>
        </message>
        <message>
            <source>Escola</source>
            <translation>École</translation>
        </message>
        <message>
            <source>Infantário</source>
            <translation>Crèche</translation>
        </message>
        <message>
            <source>Universidade</source>
            <translation>Université</translation>
        </message>
        <message>
            <source>Água</source>
            <translation>Eau</translation>
        </message>
        <message>
            <source>Condomínio</source>
            <translation>Copropriété</translation>
        </message>
        <message>
            <source>Decoração</source>
            <translation>Décoration</translation>
        </message>
        <message>
            <source>Electricidade</source>
            <translation>Électricité</translation>
        </message>
        <message>
            <source>Electrodomésticos</source>
            <translation>Électroménager</translation>
        </message>
        <message>
            <source>Gás</source>
            <translation>Gaz</translation>
        </message>
        <message>
            <source>Mobília</source>
            <translation>Meubles</translation>
        </message>
        <message>
            <source>Reparações</source>
            <translation>Réparations</translation>
        </message>
        <message>
            <source>Seguro da habitação</source>
            <translation>Assurance habitation</translation>
        </message>
        <message>
            <source>TV &amp; Internet</source>
            <translation>TV &amp; Internet</translation>
        </message>
        <message>
            <source>Imposto de selo</source>
            <translation>Droit de timbre</translation>
        </message>
        <message>
            <source>IRS</source>
            <translation>Impôt sur le revenu</translation>
        </message>
        <message>
            <source>IUC</source>
            <translation>Taxe automobile</translation>
        </message>
        <message>
            <source>Crédito Automóvel</source>
            <translation>Crédit auto</translation>
        </message>
        <message>
            <source>Crédito Habitação</source>
            <translation>Crédit immobilier</translation>
        </message>
        <message>
            <source>Cinema</source>
            <translation>Cinéma</translation>
        </message>
        <message>
            <source>Desporto</source>
            <translation>Sport</translation>
        </message>
        <message>
            <source>Discoteca</source>
            <translation>Discothèque</translation>
        </message>
        <message>
            <source>Museus</source>
            <translation>Musées</translation>
        </message>
        <message>
            <source>Aposentação</source>
            <translation>Retraite</translation>
        </message>
        <message>
            <source>Juros de aplicações</source>
            <translation>Intérêts d'épargne</translation>
        </message>
        <message>
            <source>Pensão de alimentos</source>
            <translation>Pension alimentaire</translation>
        </message>
        <message>
            <source>Pensão de viuvez</source>
            <translation>Pension de réversion</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Salaire</translation>
        </message>
        <message>
            <source>Outros rendimentos</source>
            <translation>Autres revenus</translation>
        </message>
        <message>
            <source>Consultas</source>
            <translation>Consultations</translation>
        </message>
        <message>
            <source>Fisioterapia</source>
            <translation>Kinésithérapie</translation>
        </message>
        <message>
            <source>Medicamentos</source>
            <translation>Médicaments</translation>
        </message>
        <message>
            <source>Seguro de saúde</source>
            <translation>Assurance santé</translation>
        </message>
        <message>
            <source>Urgências</source>
            <translation>Urgences</translation>
        </message>
        <message>
            <source>Carregamento</source>
            <translation>Recharge</translation>
        </message>
        <message>
            <source>Prestação</source>
            <translation>Forfait</translation>
        </message>
        <message>
            <source>Seguro do telemóvel</source>
            <translation>Assurance mobile</translation>
        </message>
        <message>
            <source>Avião</source>
            <translation>Avion</translation>
        </message>
        <message>
            <source>Comboio</source>
            <translation>Train</translation>
        </message>
        <message>
            <source>Metro</source>
            <translation>Métro</translation>
        </message>
        <message>
            <source>O programa</source>
            <translation>Le programme</translation>
        </message>
        <message>
            <source>Movimentos da conta</source>
            <translation>Mouvements</translation>
        </message>
        <message>
            <source>Estatística Geral</source>
            <translation>Statistique générale</translation>
        </message>
        <message>
            <source>Estatística Detalhada</source>
            <translation>Statistique détaillée</translation>
        </message>
        <message>
            <source>Gráficos</source>
            <translation>Graphiques</translation>
        </message>
        <message>
            <source>Relatórios</source>
            <translation>Rapports</translation>
        </message>
        <message>
            <source>Acerca</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Actualizações</source>
            <translation>Mises à jour</translation>
        </message>
        <message>
            <source>Bem vindo</source>
            <translation>Bienvenue</translation>
        </message>
        <message>
            <source>Conta doméstica</source>
            <translation>Compte du ménage</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Ajuda</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>navigation group</comment>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>navigation item</comment>
            <translation>Quitter</translation>
        </message>
    </context>
</TS>
